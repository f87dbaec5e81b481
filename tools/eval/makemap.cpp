// contournav-makemap: writes a map file of one of the generated kinds, so that contournav-eval can
// be run on reproducible maps without painting them in the window.
//
//   contournav-makemap KIND FILE [--seed S] [--target X,Y]
//
// The map is checked and its records computed before it is saved, as the window does on entering
// move mode, so the file is what the window's Save writes after that. The default target is pixel
// (8x + 4, 8y + 4) of the free cell nearest to the map's middle cell (33, 33).
#include <charconv>
#include <cstdio>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <string_view>

#include "map/map_file.h"
#include "precalc/connectivity.h"
#include "precalc/contour.h"
#include "support/map_kinds.h"
#include "support/random_maps.h"

namespace {

using contournav::GridMap;
namespace testing = contournav::testing;

constexpr const char* kUsage =
    "Usage: contournav-makemap KIND FILE [--seed S] [--target X,Y]\n"
    "KIND: open, comb, serpentine, maze, spiral, pillars, random\n"
    "(maze and random use --seed, default 1)\n";

bool ParseUint(std::string_view text, uint32_t& value) {
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && ptr == text.data() + text.size();
}

bool MakeKind(std::string_view kind, uint32_t seed, GridMap& map) {
  if (kind == "open") {
    map = testing::OpenRoom();
  } else if (kind == "comb") {
    map = testing::Comb();
  } else if (kind == "serpentine") {
    map = testing::Serpentine();
  } else if (kind == "maze") {
    map = testing::Maze(seed);
  } else if (kind == "spiral") {
    map = testing::Spiral();
  } else if (kind == "pillars") {
    map = testing::PillarField(8, 6);
  } else if (kind == "random") {
    std::mt19937 rng(seed);
    map = testing::RandomSimplyConnectedMap(rng, 60);
  } else {
    return false;
  }
  return true;
}

void SetMiddleTarget(GridMap& map) {
  int best = -1;
  for (int x = 0; x < contournav::MapSize; ++x) {
    for (int y = 0; y < contournav::MapSize; ++y) {
      if (map.Map[x][y] == contournav::csWall) continue;
      const int d = (x - 33) * (x - 33) + (y - 33) * (y - 33);
      if (best >= 0 && d >= best) continue;
      best = d;
      map.TargetX = 8 * x + 4;
      map.TargetY = 8 * y + 4;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << kUsage;
    return 2;
  }
  const std::string_view kind = argv[1];
  const std::string path = argv[2];
  uint32_t seed = 1;
  int targetX = -1;
  int targetY = -1;
  for (int i = 3; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (a == "--seed" && i + 1 < argc && ParseUint(argv[i + 1], seed)) {
      ++i;
    } else if (a == "--target" && i + 1 < argc &&
               std::sscanf(argv[i + 1], "%d,%d", &targetX, &targetY) == 2 && targetX >= 0 &&
               targetX < contournav::MapPx && targetY >= 0 && targetY < contournav::MapPx) {
      ++i;
    } else {
      std::cerr << "contournav-makemap: bad argument '" << a << "'\n" << kUsage;
      return 2;
    }
  }

  auto map = std::make_unique<GridMap>();
  if (!MakeKind(kind, seed, *map)) {
    std::cerr << "contournav-makemap: unknown kind '" << kind << "'\n" << kUsage;
    return 2;
  }
  if (contournav::CheckSimplyConnected(*map) != contournav::TConnectivity::Passes) {
    std::cerr << "contournav-makemap: the generated map fails the connectivity check\n";
    return 1;
  }
  contournav::TraceContour(*map);
  if (targetX >= 0) {
    map->TargetX = targetX;
    map->TargetY = targetY;
  } else {
    SetMiddleTarget(*map);
  }
  if (contournav::SaveMapFile(*map, path) != contournav::TSaveResult::Saved) {
    std::cerr << "contournav-makemap: cannot write '" << path << "'\n";
    return 1;
  }
  std::cout << path << ": " << kind << ", target " << map->TargetX << "," << map->TargetY
            << ", contour " << map->ContourLength << " edges\n";
  return 0;
}
