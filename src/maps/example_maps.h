// Example maps of several kinds, shared by contournav-makemap (which writes them as map files for
// contournav-eval) and the A* benchmark, so that both measure the same maps, and by the example
// menus of the window and the page.
#pragma once

#include <cstdint>
#include <string_view>

#include "map/grid_map.h"

namespace contournav::maps {

// The kinds, in the order the tools list them.
inline constexpr std::string_view kExampleKinds[] = {"open",   "comb",    "serpentine", "maze",
                                                     "spiral", "pillars", "random"};

// The examples the window's File > Examples and the page offer, in their order, each made by
// MakeExampleMap(Kind, Seed): a room where every walk arrives, a maze, pillars where some walks
// loop and give up, a comb and a spiral. The faces name them by Kind (ExampleName).
struct MenuExample {
  std::string_view Kind;
  uint32_t Seed;
};
inline constexpr MenuExample kMenuExamples[] = {
    {"open", 1}, {"maze", 1}, {"pillars", 1}, {"comb", 1}, {"spiral", 1}};

// The translation context of the examples' names.
inline constexpr const char* kExampleNameContext = "contournav::ExampleMaps";

// The name the menus show for the example of `kind`: a source text (Russian) of
// kExampleNameContext, which each face translates; nullptr for a kind that is no menu example.
const char* ExampleName(std::string_view kind);

// Fills `map` with the map of `kind`, checked and with its records computed, and the target at
// pixel (8x + 4, 8y + 4) of the free cell nearest to the middle cell (33, 33) (the first in x-major
// order among equals). `seed` drives "maze" and "random". False for an unknown kind.
bool MakeExampleMap(std::string_view kind, uint32_t seed, GridMap& map);

}  // namespace contournav::maps
