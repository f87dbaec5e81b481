// Small maps with known route outcomes for the evaluator's tests.
#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "eval/eval_cli.h"
#include "map/grid_map.h"
#include "precalc/precalc.h"
#include "support/ascii_map.h"

namespace contournav::eval::testing {

// What a run of a command-line program gave: its exit status and what it printed.
struct RunOutput {
  int Status;
  std::string Out;
  std::string Err;
};

// RunEval called in-process with `args`.
inline RunOutput RunEvalArgs(const std::vector<std::string>& args) {
  std::ostringstream out;
  std::ostringstream err;
  const int status = RunEval(args, out, err);
  return {status, out.str(), err.str()};
}

// The parts of `text` between separators; a separator at the end gives an empty last part.
inline std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator)) parts.push_back(part);
  if (!text.empty() && text.back() == separator) parts.emplace_back();
  return parts;
}

// The map after the pre-calculation, with the target at map pixel (tx, ty).
inline std::unique_ptr<GridMap> Prepared(const GridMap& source, int tx, int ty) {
  auto map = std::make_unique<GridMap>(source);
  if (Precalculate(*map) != Connectivity::Passes) return nullptr;
  map->TargetX = tx;
  map->TargetY = ty;
  return map;
}

// A 6 x 5 open room, cells 1..6 x 1..5; every walk to its middle arrives.
inline GridMap SmallRoom() {
  return contournav::testing::MapFromRows({
      "#######",
      "#......",
      "#......",
      "#......",
      "#......",
      "#......",
  });
}

// Found by a search over small random maps: with the target at the centre of cell (3, 4), the
// walk from the centre of cell (4, 3) cycles and gives up after 65535 steps.
inline GridMap GiveUpTriangle() {
  return contournav::testing::MapFromRows({
      "######",
      "####..",
      "#.....",
      "##....",
      "###...",
      "####..",
  });
}
inline constexpr int kGiveUpTargetX = 8 * 3 + 4;
inline constexpr int kGiveUpTargetY = 8 * 4 + 4;
inline constexpr int kGiveUpStartX = 8 * 4 + 4;
inline constexpr int kGiveUpStartY = 8 * 3 + 4;

using contournav::testing::LCorridor;

}  // namespace contournav::eval::testing
