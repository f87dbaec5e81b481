// contournav-makemap: writes a map file of one of the example kinds, so that contournav-eval can
// be run on reproducible maps without painting them in the window.
//
//   contournav-makemap KIND FILE [--seed S] [--target X,Y]
//
// The file is what the window's Save writes in move mode: the map, its computed records and the
// target (by default the middle target of MakeExampleMap).
#include <charconv>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

#include "eval/example_maps.h"
#include "map/map_file.h"

namespace {

using contournav::GridMap;

void PrintUsage() {
  std::cerr << "Usage: contournav-makemap KIND FILE [--seed S] [--target X,Y]\nKIND:";
  for (std::string_view k : contournav::eval::kExampleKinds) std::cerr << " " << k;
  std::cerr << "\n(maze and random use --seed, default 1)\n";
}

template <typename T>
bool ParseNumber(std::string_view text, T lo, T hi, T& value) {
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && ptr == text.data() + text.size() && value >= lo && value <= hi;
}

bool ParseTarget(std::string_view text, int& x, int& y) {
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) return false;
  const int last = contournav::kMapPx - 1;
  return ParseNumber(text.substr(0, comma), 0, last, x) &&
         ParseNumber(text.substr(comma + 1), 0, last, y);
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
  int targetX = -1;
  int targetY = -1;
  for (int i = 3; i < argc; ++i) {
    const std::string_view a = argv[i];
    const bool hasValue = i + 1 < argc;
    if (a == "--seed" && hasValue && ParseNumber<uint32_t>(argv[i + 1], 0, UINT32_MAX, seed)) {
      ++i;
    } else if (a == "--target" && hasValue && ParseTarget(argv[i + 1], targetX, targetY)) {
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
  if (targetX >= 0) {
    map->TargetX = targetX;
    map->TargetY = targetY;
  }
  if (contournav::SaveMapFile(*map, path) != contournav::SaveResult::Saved) {
    std::cerr << "contournav-makemap: cannot write '" << path << "'\n";
    return 1;
  }
  std::cout << path << ": " << kind << ", target " << map->TargetX << "," << map->TargetY
            << ", contour " << map->ContourLength << " edges\n";
  return 0;
}
