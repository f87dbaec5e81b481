/*
 * Turns a kind name and a seed into a finished example map. The name is first checked against the
 * header's list, then a generator draws the cells, Precalculate checks them, and the target is
 * placed last. The menu names sit in a separate table that covers fewer kinds.
 */
#include "maps/example_maps.h"

#include <random>

#include "maps/map_kinds.h"
#include "maps/random_maps.h"
#include "precalc/precalc.h"

// Marks a source text for Qt's lupdate, as phrases/translate_noop.h does for the phrase tables
// (this layer lies below them); without Qt the mark is the text itself.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace contournav::maps {
namespace {

// Any name without a branch, "random" included, ends at the random generator, so the caller must
// reject unknown names first.
GridMap KindMap(std::string_view kind, uint32_t seed) {
  if (kind == "open") return OpenRoom();
  if (kind == "comb") return Comb();
  if (kind == "serpentine") return Serpentine();
  if (kind == "maze") return Maze(seed);
  if (kind == "spiral") return Spiral();
  if (kind == "pillars") return PillarField(8, 6);
  std::mt19937 rng(seed);
  return RandomSimplyConnectedMap(rng, 400);
}

void SetMiddleTarget(GridMap& map) {
  int best = -1;
  for (int x = 0; x < MapSize; ++x) {
    for (int y = 0; y < MapSize; ++y) {
      if (map.CellStates[x][y] == csWall) continue;
      const int d = (x - 33) * (x - 33) + (y - 33) * (y - 33);
      // The strict comparison keeps the first of equals: with (33, 33) a wall, (32, 33) beats (33,
      // 32), both at distance 1. A free (33, 33) gives pixel (268, 268).
      if (best >= 0 && d >= best) continue;
      best = d;
      map.TargetX = 8 * x + 4;
      map.TargetY = 8 * y + 4;
    }
  }
}

struct KindName {
  std::string_view Kind;
  const char* Name;
};
constexpr KindName kExampleNames[] = {
    {"open", QT_TRANSLATE_NOOP("contournav::ExampleMaps", "Комната")},
    {"maze", QT_TRANSLATE_NOOP("contournav::ExampleMaps", "Лабиринт")},
    {"pillars", QT_TRANSLATE_NOOP("contournav::ExampleMaps", "Колонны (есть петли)")},
    {"comb", QT_TRANSLATE_NOOP("contournav::ExampleMaps", "Гребёнка")},
    {"spiral", QT_TRANSLATE_NOOP("contournav::ExampleMaps", "Спираль")},
};

}  // namespace

const char* ExampleName(std::string_view kind) {
  for (const KindName& e : kExampleNames) {
    if (e.Kind == kind) return e.Name;
  }
  return nullptr;
}

bool MakeExampleMap(std::string_view kind, uint32_t seed, GridMap& map) {
  bool known = false;
  for (std::string_view k : kExampleKinds) known = known || k == kind;
  if (!known) return false;
  // From here the caller's map is overwritten, even when the check below fails; an unknown name
  // leaves it untouched.
  map = KindMap(kind, seed);
  // The generators promise a map that passes.
  if (Precalculate(map) != Connectivity::Passes) return false;
  SetMiddleTarget(map);
  return true;
}

}  // namespace contournav::maps
